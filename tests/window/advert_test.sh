#!/usr/bin/env bash
# A rewarded advert with real mouse events: the countdown popup, the stand-in's card, the reward.
source "$(dirname "$0")/window.sh"

start --samples --scene samples/services
sleep 2
tap -490 120   # RewardInter
sleep 12       # five seconds of countdown, then the card's five
await "Sample: success" 20 tap 530 260   # the card's close button
stop INT
