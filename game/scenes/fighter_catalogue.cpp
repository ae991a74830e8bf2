#include "game/scenes/fighter_catalogue.h"

#include "game/scenes/game_scenes.h"

namespace dash::game {
namespace {

struct Row {
  int id;
  const char* ownName;  // empty: the roster's display name for the id
  KitId kit;
  float boxWidth = 0.8f;
  float boxHeight = 1.8f;
  int maxTypeAttack = 4;
};

// One row per selection id. Selection id k plays scene k + 1 and shows the roster's name for k; the
// fighters the roster has no name for take the free ids (0 is the starter, 35 to 38 the rest). Id
// 33 also has a second variant scene. A fighter whose kit is kBase plays the base moves until its
// techniques are built.
constexpr Row kRows[] = {
    {0, "Kaito", KitId::kStarter},
    {1, "", KitId::kBase},                   // Torvin
    {2, "", KitId::kSlowTime},               // Caldor
    {3, "", KitId::kBase},                   // Yenth
    {4, "", KitId::kVanishKick},             // Fennick
    {5, "", KitId::kBase, 0.75f, 1.75f},     // Zyna
    {6, "", KitId::kBase},                   // Orvist
    {7, "", KitId::kBase},                   // Pask
    {8, "", KitId::kBase},                   // Ruvel
    {9, "", KitId::kBase},                   // Yorrel
    {10, "", KitId::kBase, 0.95f, 2.0f, 3},  // Brumm
    {11, "", KitId::kBase},                  // Wenla
    {12, "", KitId::kBase},                  // Ebrim
    {13, "", KitId::kBase},                  // Pernek
    {14, "", KitId::kBase},                  // Cs2 Caldor
    {15, "", KitId::kBase, 0.9f, 1.9f},      // Grelm
    {16, "", KitId::kBase, 0.75f, 1.75f},    // Mireth
    {17, "", KitId::kBase},                  // Quillon
    {18, "", KitId::kBase},                  // Hessa
    {19, "", KitId::kBase},                  // Hollum
    {20, "", KitId::kBase},                  // Rovane
    {21, "", KitId::kBase},                  // Obran
    {22, "", KitId::kBase},                  // Kelvar
    {23, "", KitId::kBase},                  // Sorvat
    {24, "", KitId::kBase},                  // Drosk
    {25, "", KitId::kBase, 0.9f, 1.9f},      // Murl
    {26, "", KitId::kBase},                  // Grath
    {27, "", KitId::kBase},                  // Pernek
    {28, "", KitId::kBase},                  // Tessik
    {29, "", KitId::kTeleportStrike},        // Gavrel
    {30, "", KitId::kBase},                  // Rovane rivok
    {31, "", KitId::kBase},                  // Elkin
    {32, "", KitId::kVortelDash},            // Torvin
    {33, "", KitId::kBase},                  // Tessik
    {34, "", KitId::kBase, 0.95f, 2.0f, 3},  // Gorvash
    {35, "Silme", KitId::kBase, 0.75f, 1.75f},
    {36, "Tolk", KitId::kBase},
    {37, "Pyra", KitId::kBase, 0.75f, 1.75f},
    {38, "Ondrel", KitId::kBase},
};

FighterDescription Describe(const Row& row) {
  FighterDescription d;
  d.id = row.id;
  d.lookIndex = row.id;
  d.name = row.ownName;
  d.kit = row.kit;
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
    second.lookIndex = kMaxFighterId + 1;
    c.push_back(second);
    return c;
  }();
  return catalogue;
}

}  // namespace dash::game
