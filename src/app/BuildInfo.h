#pragma once
// What the executable was built from: the project's version and the commit of
// the source tree ("unknown" outside a checkout), written by the build.

const char* BuildVersion();
const char* BuildCommit();
