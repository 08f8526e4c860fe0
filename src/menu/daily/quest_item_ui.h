#pragma once

#include "core/save/save_records.h"
#include "core/screen/widgets.h"

namespace ember {

class Flourish;

/// One quest's card: what to do, how far it has come, what it pays, and a button that finds or claims it.
class QuestItemUI final : public Image {
public:
    QuestItemUI();

    void SetUp(const Quest& quest);

private:
    struct Prize {
        Ref<Image> icon;
        Ref<Text> count;
    };

    void ShowPrizes();
    void Claim();
    void Find() const;

    Quest quest_;
    Ref<Image> emblem_, progress_, readyFrame_;
    Ref<Text> questName_, description_, progressTxt_;
    std::vector<Prize> prizes_;
    Ref<ButtonVfx> claimBtn_;
    Ref<Widget> claimed_;
    Ref<Flourish> lightJumpFx_;
};

}  // namespace ember
