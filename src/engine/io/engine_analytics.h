#pragma once

namespace Engine {

// What a game permits the engine to report about itself; reach it with PerRun<EngineAnalytics>().
// The engine has no reporting of its own today, and whatever it gains must obey these.
struct EngineAnalytics {
  bool initializeOnStartup = true;
  bool enabled = true;
  bool performanceReportingEnabled = true;
  bool limitUserTracking = true;
  bool deviceStatsEnabled = true;
};

}  // namespace Engine
