/*
 * Builds the top bar: the line-up and back button on the left, the wallet and settings on the
 * right. Each widget made here is stored in a HeaderManager field, and that class later fills in
 * the texts and wires the clicks. The names, amounts and bar therefore start out empty.
 */
#include "core/screen/iphone_change_pos.h"
#include "menu/shell/header_manager.h"
#include "menu/shell/hero_looks.h"

namespace ember {
namespace {

// Within the 310 wide avatar button, the name and the experience bar both start at 98, where the
// support portrait ends (54 + 44). The back button takes 344 to 490 of the block's 520, clear of
// the avatar button.
Widget& AddHeroBlock(HeaderManager& header) {
    Widget& block = AddWidget(header, "heroBlock", Place::LeftBand(520, theme::kMargin));
    ButtonVfx& button = AddWidget<ButtonVfx>(block, "avatarBtn", Place::LeftBand(310));
    header.avatarBtn = button;
    header.mainHeroAvatar =
        AddWidget<Avatar>(button, "mainHeroAvatar", Place::TopLeft({-4, -3}, {86, 86}), theme::kGold);
    // Made after the main portrait, so that it lies over that one's lower right corner.
    header.supportHeroAvatar =
        AddWidget<Avatar>(button, "supportHeroAvatar", Place::TopLeft({54, -52}, {44, 44}), theme::kLilac);
    header.heroNameTxt =
        AddText(button, "heroNameTxt", Place::TopLeft({98, -11}, {130, 30}), "", theme::kLabel.Size(26).Left());
    header.heroLevelTxt = AddText(button, "heroLevelTxt", Place::TopRight({0, -13}, {76, 28}), "",
                                  theme::kLabel.Size(21).Tint(theme::kGold).Right());
    header.expBar = AddBar(button, "expBar", Place::TopRight({2, -46}, {214, 16}), theme::kBlue);

    header.backBtn =
        AddButton(block, "backBtn", Place::Right({-30, 1}, {146, 60}), "BACK", ButtonStyle::Plain, "ui/icons#back");
    header.backBtn->keys = {Key::Escape};
    // Stays out of sight until HeaderManager::SetBack gives it an action.
    header.backBtn->Hide();
    return block;
}

/// The whole counter is the shortcut to the store, so that it is easy to hit. Its `label` is the amount.
ButtonVfx& AddCounter(Host parent, std::string name, float x, std::string_view icon) {
    auto& button = AddWidget<ButtonVfx>(parent, std::move(name), Place::Right({x, 1}, {204, 60}));
    Image& well = AddImage(button, "well", Place::Inset(14, 9, 0, 9), theme::kWellFrame);
    button.icon = AddImage(button, "icon", Place::Left({0, 0}, {46, 46}), icon);
    // The margins keep the digits clear of both pictures: the icon reaches 32 into the well and
    // the text starts at 38, while the plus takes 40 on the right out of the 50 left free.
    button.label = AddText(well, "amount", Place::Inset(38, 0, 50, 0), "", theme::kLabel.Right());
    Image& plus = AddImage(well, "plus", Place::Right({-4, 0}, {36, 34}), "ui/frames#green");
    AddImage(plus, "icon", Place::Fill(7), "ui/icons#plus");
    return button;
}

Widget& AddWalletBlock(HeaderManager& header) {
    Widget& block = AddWidget(header, "walletBlock", Place::RightBand(520, theme::kMargin));
    // The offsets count from the block's right edge. With counters 204 wide, coins span 12 to 216
    // and gems 234 to 438 of the 520, and the settings button begins at 450.
    header.addCoinBtn = AddCounter(block, "addCoinBtn", -304, "ui/icons#coin");
    // The same text object as the button's label, so setting either one changes the counter.
    header.coinValueTxt = header.addCoinBtn->label;
    header.addGemBtn = AddCounter(block, "addGemBtn", -82, "ui/icons#gem");
    header.gemValueTxt = header.addGemBtn->label;
    header.settingBtn =
        AddIconButton(block, "settingBtn", Place::Right({6, 1}, {76, 76}), "ui/icons#gear", ButtonStyle::Bare);
    return block;
}

}  // namespace

HeaderManager& BuildHeader(Object& menu) {
    Image& bar = AddWash(menu, "headerUI", Place::TopBand(theme::kHeaderHeight), "ui/frames#header", kWhite);
    bar.opaqueInside = 0;  // So that nothing under the bar is drawn.
    AddWidget<Image>(bar, "edge", Place::BottomBand(2), theme::kEdge);
    auto& header = bar.object.Add<HeaderManager>();
    auto& notch = bar.object.Add<IphoneChangePos>();
    // The blocks are registered, not the bar, so the background and its edge line are not part of
    // what gets adjusted.
    notch.Add(AddHeroBlock(header), 1);
    notch.Add(AddWalletBlock(header), -0.5f);
    return header;
}

}  // namespace ember
