/*
 * Turns the game's own happenings into analytics events whose names carry the details, such as
 * level numbers and item names, instead of parameters. The `Track...` methods format a name and
 * hand it to `LogEvent`, which goes through the `ReportEvent` shared with `GAManager`, with
 * logging and sending both on. User properties go straight to the service and are not logged.
 */
#include "services/analytics/ga_manager_old.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/services.h"
#include "engine/prelude.h"
#include "services/analytics/ga_manager.h"

namespace {

std::string LowerCase(std::string text) {
  for (char& letter : text)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

// The object is made on the first call of a run, and its constructor switches collection on.
GAManagerOld& GAManagerOld::Instance() { return PerRun<GAManagerOld>(); }

void GAManagerOld::InitializeFirebaseAnalytics() const {
  Services::Get<Sdk::Analytics>().SetCollectionEnabled(true);
}

void GAManagerOld::LogEvent(const std::string& name,
                            const std::vector<Sdk::Parameter>& parameters) const {
  ORU::FirebaseLib::FA::ReportEvent(name, parameters, /*isLogged=*/true, /*isSent=*/true);
}

void GAManagerOld::LogEvent(const std::string& name, const Sdk::Parameter& parameter) const {
  // Wrapped in a vector to reach the other overload; the bare parameter would make this method
  // call itself.
  LogEvent(name, std::vector{parameter});
}

void GAManagerOld::SetUserProperties(const std::string& name, const std::string& property) const {
  Services::Get<Sdk::Analytics>().SetUserProperty(name, property);
}

void GAManagerOld::TrackLevel(int order) const { LogEvent(fmt::format("level_{}", order)); }

void GAManagerOld::TrackSession(int levelOrder, int sessionOrder) const {
  LogEvent(fmt::format("session_{}_{}", levelOrder, sessionOrder));
}

void GAManagerOld::TrackLevelStarted(int levelOrder) const {
  LogEvent(fmt::format("play_level_{}", levelOrder));
}

void GAManagerOld::TrackLevelEnd(int levelOrder) const {
  LogEvent(fmt::format("done_level_{}", levelOrder));
}

void GAManagerOld::TrackMuteBgMusic(bool muted, const std::string& where) const {
  // Muting at "Home" gives "home_mute_background_music". Only the case of `where` changes; spaces
  // and punctuation stay in the name.
  LogEvent(LowerCase(where) + (muted ? "_mute_background_music" : "_unmute_background_music"));
}

void GAManagerOld::TrackInterstitialAdShown(const std::string& shownAt) const {
  LogEvent(LowerCase(shownAt) + "_show_ads_inter");
}

void GAManagerOld::TrackInterstitialRewardedAdShown() const { LogEvent("show_ads_inter_rewarded"); }

void GAManagerOld::TrackPlayerClickPlayButton() const { LogEvent("mainmenu_play_button_clicked"); }

void GAManagerOld::TrackPlayerClickDropdownButton() const {
  LogEvent("mainmenu_dropdown_button_clicked");
}

void GAManagerOld::TrackPlayerDropItemRight(int levelOrder, const std::string& itemName) const {
  // Level 3 and item "Apple" give "level_3_apple_correct"; `TrackPlayerDropItemWrong` differs just
  // in the ending.
  LogEvent(fmt::format("level_{}_{}_correct", levelOrder, LowerCase(itemName)));
}

void GAManagerOld::TrackPlayerDropItemWrong(int levelOrder, const std::string& itemName) const {
  LogEvent(fmt::format("level_{}_{}_wrong", levelOrder, LowerCase(itemName)));
}

void GAManagerOld::TrackSpawnCountOnLevel(int levelOrder, int spawnCount) const {
  // The count is part of the name, so 5 spawns on level 2 are reported as "level_2_5_spawn", a
  // different event from 6 spawns.
  LogEvent(fmt::format("level_{}_{}_spawn", levelOrder, spawnCount));
}

void GAManagerOld::TrackItemBeforeClickBack(int levelOrder, const std::string& item) const {
  LogEvent(fmt::format("level_{}_{}_back", levelOrder, LowerCase(item)));
}

void GAManagerOld::TrackPlayerQuitAtLevel(int levelOrder) const {
  LogEvent(fmt::format("quit_level_{}", levelOrder));
}
