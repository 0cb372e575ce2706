#pragma once
// The Help window: fifteen topics beside the text of the topic chosen.

#include <string>
#include <vector>

#include "app/layout.h"

namespace qelm {

WindowModule helpModule();

struct App;

const std::vector<std::string>& helpTopicRows();

void MenuItem_114_onClick(App& app);
void List512_onChange(App& app);
void PushButton76_onClick(App& app);

}  // namespace qelm
