/*
 * Storage for one command instance with slot-numbered access: numbers by slot 0..2, texts by 1..2
 * and list items by 1..5. Out-of-range slots read as zero or empty, and writes to them are
 * dropped. Default numbers come from TableLimit for the instance's group.
 */
#include "Command.h"

#include "CommandTable.h"

namespace {
// GetStr returns a reference, so an unknown slot needs an empty string that outlives the call.
const std::string kEmpty;
}

T_Command::T_Command(uint8_t group, int32_t index)
    : group_(group), index_(index), number1_(TableLimit(group, 1).def), number2_(TableLimit(group, 2).def) {}

void T_Command::Reset() {
    number1_ = TableLimit(group_, 1).def;
    number2_ = TableLimit(group_, 2).def;
    text1_.clear();
    text2_.clear();
    items_.fill(0);
}

int32_t T_Command::GetNum(int slot) const {
    switch (slot) {
    case 0:
        return index_;
    case 1:
        return number1_;
    case 2:
        return number2_;
    default:
        return 0;
    }
}

void T_Command::SetNum(int slot, int32_t value) {
    switch (slot) {
    case 0:
        index_ = value;
        break;
    case 1:
        number1_ = value;
        break;
    case 2:
        number2_ = value;
        break;
    default:
        break;
    }
}

const std::string& T_Command::GetStr(int slot) const {
    if (slot == 1) return text1_;
    if (slot == 2) return text2_;
    return kEmpty;
}

void T_Command::SetStr(int slot, const std::string& value) {
    if (slot == 1)
        text1_ = value;
    else if (slot == 2)
        text2_ = value;
}

int32_t T_Command::GetItem(int position) const {
    if (position < 1 || position > 5) return 0;
    return items_[static_cast<size_t>(position - 1)];
}

void T_Command::SetItem(int position, int32_t value) {
    if (position < 1 || position > 5) return;
    items_[static_cast<size_t>(position - 1)] = value;
}

// A member-wise copy that includes group, index and list count.
void T_Command::Assign(const T_Command& source) { *this = source; }
