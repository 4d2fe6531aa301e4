/*
 * Stacks the background, the logo and a four-frame loading text, and hands the text to the
 * caller's timeline to be animated. The background is scaled to cover the screen, and the others
 * are placed from its top edge.
 */
#include "shell/LoadingScreen.h"

namespace quarnith {

LoadingScreen::LoadingScreen(const Assets& assets, double pixel, int loadingScale,
                             Timeline& timeline) {
    const Rect screen = assets.screen();
    const auto centered = [&](const Image* piece) { return (screen.width - piece->width()) / 2; };

    Image* bg = add<Image>(assets.assets.getTexture("LoadingBg"));
    const double s = std::max(screen.width / bg->width(), screen.height / bg->height());
    bg->setScale(s);
    // Dividing by 2.4 cuts less from the top than from the bottom: an excess of 120 gives y = -50
    // and leaves 70 below.
    bg->setPosition({centered(bg), (screen.height - bg->height()) / 2.4});

    Image* logo = add<Image>(assets.assets.getTexture("Logo"));
    logo->setScale(s);
    logo->setPosition({centered(logo), bg->y + 101 * s});

    std::vector<const Texture*> frames;
    for (int frame = 1; frame <= 4; ++frame)
        frames.push_back(&assets.assets.getTexture("LoadingTxt_" + std::to_string(frame)));
    MovieClip* text = add<MovieClip>(frames);
    text->setScale(loadingScale * pixel);
    text->setPosition({centered(text) + 8 * pixel, bg->y + 223 * s});
    timeline.animate(text, 3);
}

}  // namespace quarnith
