#pragma once
// The messages of the section checks, shown as the platform's message boxes: one box per text,
// with the OK button and the exclamation icon.
#include <string>
#include <vector>

namespace dunor::sez {

void MostraMessaggiVerifica(const std::vector<std::string>& messaggi);
void MostraMessaggioVerifica(const std::string& messaggio);

}  // namespace dunor::sez
