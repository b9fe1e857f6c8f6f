// The AI script as ops, for the model's readers (the decoder lives in describe/).
#pragma once

#include "describe/ai_ops.h"
