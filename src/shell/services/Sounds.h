/*
 * Gives names to the string ids under which sounds are registered and later played, and declares
 * the function that fills a SoundManager with them. Registration comes first, because playing by
 * id relies on the entry being there.
 */
#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/audio/SoundManager.h"

namespace quarnith {

// The ids of the sound table.
namespace Sound {
// Using these constants instead of bare strings turns a misspelt id into a compile error. A new id
// also needs a row in the table in Sounds.cpp, or registerSounds will not add it.
constexpr const char* bgMusic = "bgMusic";
constexpr const char* btnClick = "btnClick";
constexpr const char* itemTaken = "itemTaken";
constexpr const char* itemUsed = "itemUsed";
constexpr const char* levelCompleted = "levelCompleted";
constexpr const char* knock = "knock";
constexpr const char* arrowClicked = "arrowClicked";
constexpr const char* potBreak = "potBreak";
constexpr const char* potBreak3 = "potBreak3";
constexpr const char* iceSpell = "iceSpell";
constexpr const char* bookClose = "bookClose";
constexpr const char* insects2 = "insects2";
constexpr const char* paint = "paint";
constexpr const char* smash = "smash";
constexpr const char* swordWhoosh = "swordWhoosh";
constexpr const char* weaponSwipe = "weaponSwipe";
constexpr const char* victory2 = "victory2";
constexpr const char* victory = "victory";
constexpr const char* coins = "coins";
constexpr const char* bookHit = "bookHit";
constexpr const char* fail = "fail";
constexpr const char* mailbox = "mailbox";
constexpr const char* pinClick = "pinClick";
constexpr const char* sharpTick = "sharpTick";
constexpr const char* stoneFall = "stoneFall";
constexpr const char* stoneSliding = "stoneSliding";
constexpr const char* woodBreak = "woodBreak";
}  // namespace Sound

// Needs assets that can already supply the sounds.
void registerSounds(SoundManager& sounds, const AssetManager& assets);

}  // namespace quarnith
