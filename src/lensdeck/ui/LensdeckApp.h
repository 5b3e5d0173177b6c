#pragma once
#include "common/ui/ProgramStart.h"

// Lensdeck's start: one per user; a second start brings the first to the front. The frame
// source is the camera, or what LENSDECK_SOURCE names ("pattern", "folder:<path>").
// SIGTERM, SIGINT, SIGHUP and the end of the session end it as its Exit command does.
namespace LensdeckApp {

ProgramStart::Program program(const char *version);

}  // namespace LensdeckApp
