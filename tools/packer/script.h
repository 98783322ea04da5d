#pragma once

// The words in which stories are written; raw() says whatever has none:
//
//     using namespace avg::script;
//     Script inn{
//         say("A room?").by("Host"),
//         choice({{"Yes", {subtract(kGold, 5), call(2)}, var(kGold) >= 5},
//                 {"No", {}}}),
//         if_(var(kGold) == 0, {say("Broke.")}),
//     };
//
// Variables, strings, slots of pictures and entries of lists count from 0.

#include "packer/script/choices.h"
#include "packer/script/flow.h"
#include "packer/script/messages.h"
#include "packer/script/stage.h"
#include "packer/script/variables.h"
