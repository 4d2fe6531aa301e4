#pragma once

// What the page does for the game; Browser.js has the other side. A call with a `request` is
// answered later, through `finish` in Exports.cpp. Texts that come from the page are the
// receiver's to free.
extern "C" {

void browserLoadText(const char* path, int request);
void browserLoadPage(const char* path, int request);
void browserLoadSound(const char* path, int request);

// Pages count up from 0 as they arrive. An upload fills the texture that is bound.
int browserPageCount();
void browserUploadPage(int page);

int browserPlay(int clip, double gain, bool loop);
void browserSetGain(int voice, double gain);
void browserStop(int voice);
bool browserIsPlaying(int voice);

char* browserRead(const char* name);  // null when there is none
void browserWrite(const char* name, const char* text);
void browserSetAside(const char* name);

void browserEnterFullScreen();
void browserKeepAwake();
void browserVibrate(double milliseconds);
void browserOpenUrl(const char* url);
bool browserCanShare();
void browserShare(const char* text, const char* link, int request);

// The first screen is up, with the pictures of this scale.
void browserStarted(int scaleFactor);
void browserExit();
void browserFail(const char* message);
void browserTrace(const char* line);
}
