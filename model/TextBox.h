#pragma once
// The text-box form in which every configuration text reaches the reader: the file's lines, split at CR LF,
// a lone CR or a lone LF (a final line break starts no new line), each followed by CR LF.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitTextLines(std::string_view bytes);
std::string JoinTextBoxLines(const std::vector<std::string>& lines);
std::string TextBoxForm(std::string_view bytes);
