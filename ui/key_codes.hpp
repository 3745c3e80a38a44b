#pragma once

namespace ondrava::ui {

// Characters and scan codes of the keys the program acts on.
inline constexpr int kBackspaceCharacter = 8;
inline constexpr int kEnterCharacter = 13;
inline constexpr int kEscapeCharacter = 27;

inline constexpr int kAltQScan = 16;
inline constexpr int kF1Scan = 59;
inline constexpr int kF4Scan = 62;
inline constexpr int kF5Scan = 63;
inline constexpr int kF6Scan = 64;
inline constexpr int kF7Scan = 65;
inline constexpr int kUpScan = 72;
inline constexpr int kLeftScan = 75;
inline constexpr int kRightScan = 77;
inline constexpr int kDownScan = 80;
inline constexpr int kInsertScan = 82;
inline constexpr int kDeleteScan = 83;

}  // namespace ondrava::ui
