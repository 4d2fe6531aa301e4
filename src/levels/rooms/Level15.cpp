/*
 * Touches push the bag to the left and the box to the right until the golden fish can be reached
 * and taken. Using the fish on its socket puts it back into the room there and opens the door.
 * Skipping the room moves both loads aside instead.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 15: a box and a bag are pushed off a golden fish, which belongs in the pool on the wall.
class Level15 final : public SlidingDoorLevel {
public:
    Level15() : SlidingDoorLevel(15) {}

    void initialize() override {
        addScene({});
        _goldPhone = addImage("item15_3", {151, 300});
        _moneyBag = addImage("item15_2", {116, 201});
        _box = addImage("item15_1", {116, 201});
        _phoneSlot = addTouchSquare(SOCKET);

        takeOnTouch(_goldPhone);
        onTouchBegan(_moneyBag, [this] { push(_moneyBag, -10); });
        onTouchBegan(_box, [this] { push(_box, 10); });
        onUse(_goldPhone, _phoneSlot, [this] { onPhoneSlotTouched(); });
        ALevel::initialize();
    }

private:
    static constexpr Rect SOCKET{57, 119, 23, 16};

    void push(Image* load, double distance) {
        play(Sound::itemUsed);
        // The step is applied at once, so a quick series of touches adds up without a tween to
        // wait for.
        load->x += distance;
    }

    void onPhoneSlotTouched() {
        play(Sound::itemUsed);
        removeSlotItem(_goldPhone, false);
        // The fish stays on view in the socket, so it needs its full size and the socket's corner
        // as its position.
        _goldPhone->setScale(1);
        _goldPhone->setPosition(SOCKET.corner());
        openDoorsAfter(300ms);
    }

    void cuickComplete() override {
        // A load that the player has already pushed far enough stays where it is. From x = 116,
        // nine pushes bring the bag to 26, which is kept, while eight leave it at 36, which
        // becomes 18.
        if (_moneyBag->x > 35)
            _moneyBag->x = 18;
        if (_box->x < 190)
            _box->x = 214;
        removeTouchListeners({_goldPhone, _moneyBag, _box, _phoneSlot});
    }

    Image* _goldPhone = nullptr;  // the golden fish
    Image* _moneyBag = nullptr;
    Image* _box = nullptr;
    Quad* _phoneSlot = nullptr;  // the fish's socket
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<15>() {
    return std::make_unique<Level15>();
}

}  // namespace quarnith
