/*
 * Declares a facade that holds no data of its own: its methods are const and pass everything on to
 * the analytics service. Callers reach the shared object through `Instance`, and the `Track...`
 * methods all end in the vector overload of `LogEvent`.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/analytics.h"

// The game's own analytics facade. It has no switches.
class GAManagerOld {
 public:
  static GAManagerOld& Instance();

  // Every construction switches collection on, so a caller of `Instance` need not call
  // `InitializeFirebaseAnalytics` first.
  GAManagerOld() { InitializeFirebaseAnalytics(); }

  void InitializeFirebaseAnalytics() const;
  // With the default empty list, an event consists of its name alone.
  void LogEvent(const std::string& name, const std::vector<Sdk::Parameter>& parameters = {}) const;
  void LogEvent(const std::string& name, const Sdk::Parameter& parameter) const;
  void SetUserProperties(const std::string& name, const std::string& property) const;

  void TrackLevel(int order) const;
  void TrackSession(int levelOrder, int sessionOrder) const;
  void TrackLevelStarted(int levelOrder) const;
  void TrackLevelEnd(int levelOrder) const;
  // `where` becomes the lower-cased start of the event name.
  void TrackMuteBgMusic(bool muted, const std::string& where) const;
  void TrackInterstitialAdShown(const std::string& shownAt) const;
  void TrackInterstitialRewardedAdShown() const;
  void TrackPlayerClickPlayButton() const;
  void TrackPlayerClickDropdownButton() const;
  void TrackPlayerDropItemRight(int levelOrder, const std::string& itemName) const;
  void TrackPlayerDropItemWrong(int levelOrder, const std::string& itemName) const;
  void TrackSpawnCountOnLevel(int levelOrder, int spawnCount) const;
  void TrackItemBeforeClickBack(int levelOrder, const std::string& item) const;
  void TrackPlayerQuitAtLevel(int levelOrder) const;
};
