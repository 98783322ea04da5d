#pragma once

#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas_object.h"
#include "platform/canvas/picture.h"

namespace avg {

class Platform;

// What comes with the player itself rather than with a game.
struct BuiltinAssets {
    explicit BuiltinAssets(Platform& platform);
    ~BuiltinAssets();
    BuiltinAssets(const BuiltinAssets&) = delete;
    BuiltinAssets& operator=(const BuiltinAssets&) = delete;

    AudioSource& AudioBgm;
    AudioSource& AudioBgs;
    AudioSource& AudioSe;
    AudioSource& AudioVoice;

    CanvasObject Owner;
    CanvasObject UnscaleOwner;
    CanvasObject ZoTextParent;  // keeps idle text fields out of sight
    CanvasObject TextTest;      // measures text

    PicturePtr alphaSprite;  // one white pixel: what a blank surface shows once it is given a colour
    PicturePtr Menu, MenuL;
    PicturePtr Auto, AutoL;
    PicturePtr TR, SI;
    PicturePtr rain, snow, wind;
};

}  // namespace avg
