#pragma once

#include "engine/base/enum.h"

namespace ember {

// Save files hold these as numbers: add values at the end and never reorder them.

EMBER_ENUM(HeroType, Ashen, Ekoon, Fio, Kataria, Lena, Lucy, Hasagi, MasterYin, Zeld, KraJin, Valkyrie, Viih, JinX,
           Pykel, Ineria, Akeni, Dgowick)
EMBER_ENUM(HeroEquipState, MainHero, SupportHero, NoneEquip)
EMBER_ENUM(InvenItemType, Weapon, Armor, Ring)
EMBER_ENUM(SpellType, Flash, Ignite, Exhaust, Cleanse, Heal, Smite)
EMBER_ENUM(SpellEquipState, Lock, Unlock, Equip)
/// The stackable items. The shards are not in the heroes' order: `HeroEvolveInfor::shardType` pairs them.
EMBER_ENUM(OtherItemType, Exp, RandomShard, AsheShard, EkkoShard, FioraShard, KataShard, LeonaShard, LucianShard,
           YasuoShard, ZedShard, YiShard, ViShard, VayneShard, JhinShard, JinXShard, AkaliShard, IreShard, PykeShard,
           WWShard)
EMBER_ENUM(LevelState, Pass, Unlock, Lock)
/// `Claim` is a chest already taken.
EMBER_ENUM(RewardState, Claim, NoClaim)
EMBER_ENUM(QuestState, CanNotClaim, CanClaim, Claimed)
EMBER_ENUM(QuestPrizeType, Coin, Gem, Shard, Exp)
/// What a price is paid with.
EMBER_ENUM(PrizeType, Coin, Gem, Money, Video)
EMBER_ENUM(HardMode, Normal, Elite)

}  // namespace ember
