#pragma once

// The z at which each band of the screen starts, from the back to the front.
namespace avg::ZOrder {

inline constexpr int kPictures = 30000;
inline constexpr int kFlash = 30010;
inline constexpr int kImageChoice = 80010;
inline constexpr int kMessage = 85000;
inline constexpr int kTextChoice = 86010;
inline constexpr int kWeather = 87000;
inline constexpr int kCountdown = 87000;
inline constexpr int kFloatButton = 88888;
inline constexpr int kWindow = 90000;
inline constexpr int kWindowContent = 90010;
inline constexpr int kWindowFront = 90020;
inline constexpr int kCustomScreen = 91000;
inline constexpr int kFadeMask = 100000;

// For things that stand in a list, each over the one before, with room for a label between them.
constexpr int in_row(int first, int index) {
    return first + 10 * index;
}

}  // namespace avg::ZOrder
