#pragma once

namespace ember {

// Save files hold these as numbers: add values at the end and never reorder them.

enum class HeroType {
    Ashen,
    Ekoon,
    Fio,
    Kataria,
    Lena,
    Lucy,
    Hasagi,
    MasterYin,
    Zeld,
    KraJin,
    Valkyrie,
    Viih,
    JinX,
    Pykel,
    Ineria,
    Akeni,
    Dgowick,
};
enum class HeroEquipState { MainHero, SupportHero, NoneEquip };
enum class InvenItemType { Weapon, Armor, Ring };
enum class SpellType { Flash, Ignite, Exhaust, Cleanse, Heal, Smite };
enum class SpellEquipState { Lock, Unlock, Equip };
/// The stackable items. The shards are not in the heroes' order: `HeroEvolveInfor::shardType` pairs them.
enum class OtherItemType {
    Exp,
    RandomShard,
    AsheShard,
    EkkoShard,
    FioraShard,
    KataShard,
    LeonaShard,
    LucianShard,
    YasuoShard,
    ZedShard,
    YiShard,
    ViShard,
    VayneShard,
    JhinShard,
    JinXShard,
    AkaliShard,
    IreShard,
    PykeShard,
    WWShard,
};
enum class LevelState { Pass, Unlock, Lock };
enum class RewardState { Claim, NoClaim };
enum class QuestState { CanNotClaim, CanClaim, Claimed };
enum class QuestPrizeType { Coin, Gem, Shard, Exp };
enum class PrizeType { Coin, Gem, Money, Video };
enum class HardMode { Normal, Elite };

}  // namespace ember
