#pragma once

namespace quorvin::settings_captions {

// The settings panel's button and check box captions that other texts name (the tips).
inline constexpr const char* kChangeStopKey = "Change StopKey";
inline constexpr const char* kResetStepCounter = "Reset step counter";
inline constexpr const char* kChangeSteps = "Change number of steps";
inline constexpr const char* kRecAcceptEnter = "REC: Enter creates new step";

}  // namespace quorvin::settings_captions
