#pragma once
// A marker component with no behaviour of its own.
#include "engine/Component.h"

class Notif : public engine::Component {};
