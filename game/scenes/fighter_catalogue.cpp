#include "game/scenes/fighter_catalogue.h"

#include "game/data/fighter_roster.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/kits/kit_parts.h"

// A row's kit: the builder function of a kit file under kits/, declared where its row names it, so
// a new kit needs no header and no list beside its row.
#define DASH_KIT(builder)      \
  [] {                         \
    extern KitParts builder(); \
    return builder();          \
  }

namespace dash::game {
namespace {

struct Row {
  int id;
  const char* ownName;  // empty: the roster's display name for the id
  KitParts (*kit)() = BaseKit;
  Cooldowns cooldowns = {};
  float boxWidth = 0.8f;
  float boxHeight = 1.8f;
  int maxTypeAttack = 4;
  // Id 33's second variant scene: its own kit, or the row's.
  KitParts (*variantKit)() = nullptr;
};

}  // namespace

// One row per selection id. Selection id k plays scene k + 1 and shows the roster's name for k; the
// fighters the roster has no name for take the free ids (0 is the starter, 35 to 38 the rest). Id
// 33 also has a second variant scene. A fighter whose kit is BaseKit plays the base moves until its
// techniques are built. (Outside the unnamed namespace: a kit builder declared in a row must keep
// the kit file's linkage.)
static constexpr Row kRows[] = {
    {0, "Kaito", DASH_KIT(StarterKit)},
    {1, "", DASH_KIT(TorvinKit), {6, 9, 12, 10}},                  // Torvin
    {2, "", DASH_KIT(SlowTimeKit)},                                // Caldor
    {3, "", DASH_KIT(YenthKit), {8, 9, 16, 10}},                   // Yenth
    {4, "", DASH_KIT(FennickKit), {7, 9, 14, 10}},                 // Fennick
    {5, "", DASH_KIT(WindGustsKit), {6, 9, 12, 10}, 0.75f, 1.75f},  // Zyna
    {6, "", DASH_KIT(PuppetKit), {6, 11, 14, 10}},  // Orvist
    {7, "", DASH_KIT(PaskKit), {6, 8, 14, 10}},  // Pask
    {8, "", DASH_KIT(RuvelKit), {7, 9, 14, 10}},  // Ruvel
    {9, "", DASH_KIT(ShadowBindingKit), {7, 10, 14, 10}},  // Yorrel
    {10, "", DASH_KIT(BrummKit), {8, 9, 14, 10}, 0.95f, 2.0f, 3},  // Brumm
    {11, "", DASH_KIT(HealingWoodKit), {6, 10, 14, 10}},            // Wenla
    {12, "", DASH_KIT(EbrimKit), {6, 9, 14, 10}},                  // Ebrim
    {13, "", DASH_KIT(RiftraKit), {8, 10, 14, 10}},                 // Pernek
    {14, "", DASH_KIT(FireBallKit), {7, 9, 14, 10}},                // Cs2 Caldor
    {15, "", DASH_KIT(GrelmKit), {7, 10, 14, 10}, 0.9f, 1.9f},     // Grelm
    {16, "", DASH_KIT(FluteKit), {8, 11, 14, 10}, 0.75f, 1.75f},  // Mireth
    {17, "", DASH_KIT(TimeStopSwordKit), {10, 9, 14, 10}},        // Quillon
    {18, "", DASH_KIT(WaterCloneKit), {8, 9, 13, 10}},            // Hessa
    {19, "", DASH_KIT(HollumKit), {10, 9, 14, 10}},                // Hollum
    {20, "", DASH_KIT(RovaneKit), {7, 8, 16, 10}},                  // Rovane
    {21, "", DASH_KIT(WoodStructuresKit), {7, 10, 14, 10}},         // Obran
    {22, "", DASH_KIT(KelvarKit), {7, 9, 14, 10}},  // Kelvar
    {23, "", DASH_KIT(StaffsAndFiresKit), {6, 9, 12, 12}},          // Sorvat
    {24, "", DASH_KIT(MiddleFigureKit), {6, 9, 14, 10}},          // Drosk
    {25, "", DASH_KIT(MurlKit), {8, 9, 14, 10}, 0.9f, 1.9f},       // Murl
    {26, "", DASH_KIT(WaterDragonSumonKit), {6, 9, 14, 10}},      // Grath
    {27, "", DASH_KIT(RiftraKit), {8, 10, 14, 10}},                 // Pernek
    {28, "", DASH_KIT(TessikKit)},                                 // Tessik
    {29, "", DASH_KIT(TeleportStrikeKit)},                         // Gavrel
    {30, "", DASH_KIT(RovaneKit), {7, 8, 16, 10}},                  // Rovane rivok
    {31, "", DASH_KIT(ElkinKit)},                                  // Elkin
    {32, "", DASH_KIT(VortelDashKit)},                             // Torvin
    // The pick opens a choice of Caldor's two technique variants, so it is called Caldor here.
    {33, "Caldor", DASH_KIT(TenrixCaldorKit), {}, 0.8f, 1.8f, 4, DASH_KIT(SkarnCaldorKit)},
    {34, "", DASH_KIT(GorvashKit), {}, 0.95f, 2.0f, 3},           // Gorvash
    {35, "Silme", DASH_KIT(IceMirrorKit), {9, 6, 14, 10}, 0.75f, 1.75f},
    {36, "Tolk", DASH_KIT(TolkKit), {6, 12, 14, 10}},
    {37, "Pyra", DASH_KIT(PaperCentreKit), {10, 9, 14, 10}, 0.75f, 1.75f},
    {38, "Ondrel", DASH_KIT(DarkDragonKit), {6, 9, 14, 10}},
};

#undef DASH_KIT

namespace {

FighterDescription Describe(const Row& row) {
  FighterDescription d;
  d.id = row.id;
  d.lookIndex = row.id;
  d.name = *row.ownName ? row.ownName : RosterName(row.id);
  d.kit = row.kit;
  d.cooldowns = row.cooldowns;
  d.boxSize = {row.boxWidth, row.boxHeight};
  d.maxTypeAttack = row.maxTypeAttack;
  return d;
}

}  // namespace

const std::vector<FighterDescription>& FighterCatalogue() {
  static const std::vector<FighterDescription> catalogue = [] {
    std::vector<FighterDescription> c;
    for (const Row& row : kRows) c.push_back(Describe(row));
    FighterDescription second = c[kVariantFighterId];
    second.variant = 1;
    if (KitParts (*kit)() = kRows[kVariantFighterId].variantKit) second.kit = kit;
    second.lookIndex = kMaxFighterId + 1;
    c.push_back(second);
    return c;
  }();
  return catalogue;
}

}  // namespace dash::game
