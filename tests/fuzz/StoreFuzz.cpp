// Takes any text as the saved game, and plays the records and the purse on it. However damaged the
// text, nothing may crash, the purse changes by exactly the rewards and the prices, and every write
// must read back as the values that the game holds.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/storage/Store.h"
#include "shell/services/Configurations.h"
#include "shell/services/Progress.h"

namespace {

using namespace quarnith;

class TextStorage final : public Storage {
public:
    std::optional<std::string> text;

    std::optional<std::string> read(const std::string&) override { return text; }
    void write(const std::string&, const std::string& newText) override { text = newText; }
    void setAside(const std::string&) override {}
};

void require(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TextStorage storage;
    storage.text.emplace(reinterpret_cast<const char*>(data), size);
    Store store(storage, "Quarnith");
    Progress progress(store);

    for (int room = 1; room <= ROOM_COUNT + 1; ++room)
        progress.levelInfo(room);
    store.flag(MUTE_SOUNDS);
    const std::int32_t coins = Configurations::getUserCoins(store);

    const int room = 1 + static_cast<int>(size % ROOM_COUNT);
    progress.createRecords();
    std::int64_t expected = coins;
    const auto change = [&](std::int64_t by) {
        expected = std::clamp<std::int64_t>(expected + by, INT32_MIN, INT32_MAX);
    };
    if (!progress.levelInfo(room).completed)
        change(Configurations::COINS_PER_LEVEL);
    progress.complete(room);
    require(progress.levelInfo(room).completed && progress.levelInfo(room + 1).unlocked);
    if (progress.buyHint(room))
        change(-Configurations::HINT_PRICE);
    if (progress.buySkip(room))
        change(-Configurations::SKIP_PRICE);
    store.setFlag(STORY_SHOWED, true);

    require(Configurations::getUserCoins(store) == expected);
    require(storage.text && nlohmann::json::parse(*storage.text) == store.values());
    return 0;
}
