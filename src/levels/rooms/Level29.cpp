#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 29: a broken sphinx is put together before the door, piece by piece in order.
class Level29 final : public SlidingDoorLevel {
public:
    Level29() : SlidingDoorLevel(29) {}

    void initialize() override {
        addScene({});
        for (int piece : LAYERS)
            _items[piece] = addImage(PIECES[piece].picture, PIECES[piece].start);
        onDrag(_items, {.zoom = 1, .onDrop = [this](int piece) { onBodyDropped(piece); }});
        ALevel::initialize();
    }

private:
    struct Piece {
        const char* picture;
        Point start;
        Point place;
    };

    // In the order of building.
    static constexpr int PIECE_COUNT = 5;
    static constexpr Piece PIECES[PIECE_COUNT] = {
        {"item29_1", {175, 130}, {71, 254}},   // haunch
        {"item29_2", {158, 300}, {113, 249}},  // body
        {"item29_5", {204, 66}, {156, 278}},   // paws
        {"item29_4", {25, 245}, {156, 232}},   // chest
        {"item29_3", {266, 140}, {140, 193}},  // head
    };
    static constexpr int LAYERS[PIECE_COUNT] = {2, 3, 4, 1, 0};  // lowest first

    void onBodyDropped(int piece) {
        Image* item = _items[piece];
        if (piece != _step || !item->position().isNear(PIECES[piece].place, 10)) {
            zoomOutItem(item, 0.1);
            return;
        }
        play(Sound::potBreak3);
        killTweens(item);
        item->setPosition(PIECES[piece].place);
        lock(item);
        ++_step;
        for (int layer : LAYERS) {
            if (layer < _step)
                raise(_items[layer]);
        }
        if (_step == PIECE_COUNT)
            openDoorsAfter(300ms);
    }

    // Touches pass through a locked piece, which may stand before the exit arrow.
    static void lock(Image* item) {
        item->removeTouchListener();
        item->touchable = false;
    }

    void cuickComplete() override {
        for (Image* item : _items)
            lock(item);
    }

    std::array<Image*, PIECE_COUNT> _items{};
    int _step = 0;  // the piece whose turn it is
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<29>() {
    return std::make_unique<Level29>();
}

}  // namespace quarnith
