/*
 * Binds sound ids to asset names and playback options, and hands the bindings to a SoundManager in
 * one pass. Callers then need only the id, while the choice of asset and volume stays in this
 * table.
 */
#include "shell/services/Sounds.h"

namespace quarnith {
namespace {

struct Row {
    const char* id;
    const char* asset;
    // A row that leaves this out gets the defaults of SoundManager::Options.
    SoundManager::Options options = {};
};

// An id and its asset name are independent: levelCompleted uses "stone_sliding", whereas
// stoneSliding uses "stoneSliding", a different asset.
constexpr Row SOUND_TABLE[] = {
    {Sound::bgMusic,
     "Egypt",
     {.volume = 0.7, .endless = true, .group = SoundManager::Group::music}},
    {Sound::btnClick, "CLCIK"},
    {Sound::itemTaken, "multimedia_button_click_025"},
    {Sound::itemUsed, "multimedia_button_click_028", {.volume = 0.75}},
    {Sound::levelCompleted, "stone_sliding", {.volume = 2.2}},
    {Sound::knock, "knock"},
    {Sound::arrowClicked, "Egyptian Mystery - Musical Accent 06"},
    {Sound::potBreak, "Pot Smash 1"},
    {Sound::potBreak3, "Pot Smash 3"},
    {Sound::iceSpell, "icespell"},
    {Sound::bookClose, "tomeShutFx"},
    {Sound::insects2, "insects2"},
    {Sound::paint, "Paint"},
    {Sound::smash, "impact-leatherbelt"},
    {Sound::swordWhoosh, "Sword Whoosh"},
    {Sound::weaponSwipe, "weaponswipe01", {.volume = 1.5}},
    {Sound::victory2, "Victory", {.volume = 1.5}},
    {Sound::victory, "win3b", {.volume = 1.2}},
    {Sound::coins, "Coins", {.volume = 0.9}},
    {Sound::bookHit, "bookHit"},
    {Sound::fail, "fail"},
    {Sound::mailbox, "mailbox"},
    {Sound::pinClick, "pinClick"},
    {Sound::sharpTick, "sharpTick"},
    {Sound::stoneFall, "stoneFall"},
    {Sound::stoneSliding, "stoneSliding"},
    {Sound::woodBreak, "woodBreak"},
};

}  // namespace

// Every asset is looked up here, not when its sound is first played.
void registerSounds(SoundManager& sounds, const AssetManager& assets) {
    for (const Row& row : SOUND_TABLE)
        sounds.add(row.id, assets.getSound(row.asset), row.options);
}

}  // namespace quarnith
