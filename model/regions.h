// The loaders' named regions, for the model's readers (the tables live in rom/).
#pragma once

#include "rom/regions.h"
