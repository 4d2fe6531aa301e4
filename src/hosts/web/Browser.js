// The functions of Browser.h. They only convert arguments; the work is done by the services that
// page/js/main.js hands in as Module.services.
const LibraryQuarnith = {
    $services: {},
    $services__postset: 'services = Module["services"];',

    $answer: function (request, promise) {
        promise.then((value) => {
            Module['_finish'](request, typeof value === 'string' ? allocateUTF8(value) : value);
        });
    },

    browserLoadText: function (path, request) {
        answer(request, services.downloadText(UTF8ToString(path)));
    },
    browserLoadPage: function (path, request) {
        answer(request, services.pages.load(UTF8ToString(path)));
    },
    browserLoadSound: function (path, request) {
        answer(request, services.mixer.load(UTF8ToString(path)));
    },

    browserPageCount: function () {
        return services.pages.count;
    },
    browserUploadPage: function (page) {
        services.pages.upload(page, GLctx);
    },

    browserPlay: function (clip, gain, loop) {
        return services.mixer.play(clip, gain, Boolean(loop));
    },
    browserSetGain: function (voice, gain) {
        services.mixer.setGain(voice, gain);
    },
    browserStop: function (voice) {
        services.mixer.stop(voice);
    },
    browserIsPlaying: function (voice) {
        return services.mixer.isPlaying(voice);
    },

    browserRead: function (name) {
        const text = services.storage.read(UTF8ToString(name));
        return text === null ? 0 : allocateUTF8(text);
    },
    browserWrite: function (name, text) {
        services.storage.write(UTF8ToString(name), UTF8ToString(text));
    },
    browserSetAside: function (name) {
        services.storage.setAside(UTF8ToString(name));
    },

    browserEnterFullScreen: function () {
        services.device.enterFullScreen();
    },
    browserKeepAwake: function () {
        services.device.keepAwake();
    },
    browserVibrate: function (milliseconds) {
        services.device.vibrate(milliseconds);
    },
    browserOpenUrl: function (url) {
        services.device.openUrl(UTF8ToString(url));
    },
    browserCanShare: function () {
        return services.device.canShare();
    },
    browserShare: function (text, link, request) {
        answer(request, services.device.share(UTF8ToString(text), UTF8ToString(link)));
    },

    browserStarted: function (scaleFactor) {
        services.started(scaleFactor);
    },
    browserExit: function () {
        services.exit();
    },
    browserFail: function (message) {
        services.fail(UTF8ToString(message));
    },
    browserTrace: function (line) {
        console.debug(UTF8ToString(line));
    },
};

autoAddDeps(LibraryQuarnith, '$services');
autoAddDeps(LibraryQuarnith, '$answer');
mergeInto(LibraryManager.library, LibraryQuarnith);
