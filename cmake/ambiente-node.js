// Loaded before a program of the web build that runs under node: the program reads the caller's
// environment (LANG, the tests' own variables) where emscripten would give it a made-up one.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process === 'object' && process.env && typeof ENV === 'object') {
    Object.assign(ENV, process.env);
  }
});
