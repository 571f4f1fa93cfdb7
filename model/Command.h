#pragma once
// One instance of a command group: its index and the slots of its two parameters.
#include <array>
#include <cstdint>
#include <string>

class T_Command {
public:
    T_Command() = default;                   // all fields 0 or empty
    T_Command(uint8_t group, int32_t index); // numbers at the row's defaults

    void Reset(); // parameters back to the row's defaults; group, index and list count stay

    int32_t GetNum(int slot) const; // 0 = index, 1 = number 1, 2 = number 2
    void SetNum(int slot, int32_t value);
    const std::string& GetStr(int slot) const; // 1 or 2
    void SetStr(int slot, const std::string& value);
    int32_t GetItem(int position) const; // list items 1..5
    void SetItem(int position, int32_t value);

    uint8_t GetGroup() const { return group_; }
    void SetGroup(uint8_t group) { group_ = group; }
    int32_t GetIndex() const { return index_; }
    void SetIndex(int32_t index) { index_ = index; }
    uint8_t GetListCount() const { return listCount_; }
    void SetListCount(uint8_t count) { listCount_ = count; }

    void Assign(const T_Command& source);

    bool operator==(const T_Command&) const = default;

private:
    uint8_t group_ = 0;
    int32_t index_ = 0;
    int32_t number1_ = 0;
    int32_t number2_ = 0;
    std::string text1_;
    std::string text2_;
    uint8_t listCount_ = 0;
    std::array<int32_t, 5> items_{};
};
