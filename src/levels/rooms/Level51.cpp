/*
 * Puts a picture at each spot where the leaves differ; a touch fades it out and counts it, and the
 * fifth one found opens the doors.
 */
#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

constexpr Point DIFFERENCES[] = {{113, 152}, {192, 196}, {193, 137}, {108, 220}, {204, 106}};

// Room 51: the door leaves mirror each other but for five things.
class Level51 final : public PartingDoorsLevel {
public:
    Level51() : PartingDoorsLevel(51) {}

    void initialize() override {
        addScene();
        for (int i = 0; i < COUNT; ++i)
            _differences[i] = addImage(numbered("d", i + 1), DIFFERENCES[i]);
        onTouchBegan(_differences, [this](int i) { onDifTouched(_differences[i]); });
        ALevel::initialize();
    }

private:
    // Follows the table, so a sixth point would also need a picture numbered 6.
    static constexpr int COUNT = std::size(DIFFERENCES);

    void onDifTouched(Image* difference) {
        play(Sound::bookHit);
        // Goes before the fade, since a second touch during those 0.2 s would count the same
        // difference twice.
        difference->removeTouchListener();
        tween(difference, 0.2, {.autoAlpha = 0});
        if (++_step == COUNT)
            openDoorsAfter(300ms);
    }

    void cuickComplete() override { putAway(_differences); }

    std::array<Image*, COUNT> _differences{};
    int _step = 0;  // differences found
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<51>() {
    return std::make_unique<Level51>();
}

}  // namespace quarnith
