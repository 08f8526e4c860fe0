#pragma once

#include "engine/ui/text.h"

/// The colours, lettering and frames that every screen shares.
namespace ember::theme {

inline constexpr Color kInk = Color::Hex(0x0d0b1a);
inline constexpr Color kPanel = Color::Hex(0x2a2350);
inline constexpr Color kEdge = Color::Hex(0x5b4f9c);
inline constexpr Color kLilac = Color::Hex(0x8d84c9);
inline constexpr Color kMuted = Color::Hex(0xb9b1e3);
inline constexpr Color kPaper = Color::Hex(0xf4efe6);
inline constexpr Color kGold = Color::Hex(0xffc94d);
inline constexpr Color kEmber = Color::Hex(0xff5a36);
inline constexpr Color kTeal = Color::Hex(0x46f0d2);
inline constexpr Color kGreen = Color::Hex(0x7dff6a);
inline constexpr Color kRed = Color::Hex(0xff5a5a);
inline constexpr Color kBlue = Color::Hex(0x58b7ff);

/// Condensed bold: names, numbers and captions on a panel.
inline constexpr LabelStyle kLabel{{.size = 24, .color = kPaper, .align = TextAlign::Center}};
inline constexpr LabelStyle kCaption = kLabel.Size(19);
/// For text over a picture.
inline constexpr LabelStyle kOutlined = kLabel.Outline(2);
inline constexpr LabelStyle kHeading = kLabel.Size(32).Face(Font::BoldItalic).Outline(2.5f);
inline constexpr LabelStyle kTitle = kHeading.Size(46).Outline(3);
/// Running text, from the top left of its rectangle.
inline constexpr LabelStyle kBody = kLabel.Size(22).Face(Font::Regular).Wrapped().Left().Top();

// Frames that stretch to any size. The white ones are for tinting.
inline constexpr std::string_view kPanelFrame = "ui/frames#panel";
inline constexpr std::string_view kWindowFrame = "ui/frames#window";
inline constexpr std::string_view kWellFrame = "ui/frames#well";
inline constexpr std::string_view kTileFrame = "ui/frames#tile";
inline constexpr std::string_view kOutlineFrame = "ui/frames#outline";
inline constexpr std::string_view kSolidFrame = "ui/frames#solid";
inline constexpr std::string_view kBannerFrame = "ui/frames#banner";

inline constexpr float kHeaderHeight = 78;
inline constexpr float kLeftColumnWidth = 152;
inline constexpr float kMargin = 20;

/// The part of a menu page that the header leaves free, and that the left column does too.
inline Place BelowHeader() { return Place::Inset(kMargin, kHeaderHeight + kMargin, kMargin, kMargin); }
inline Place BesideLeftColumn() { return Place::Inset(kLeftColumnWidth, kHeaderHeight + kMargin, kMargin, kMargin); }

}  // namespace ember::theme
