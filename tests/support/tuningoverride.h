#pragma once

// Sets an integer tuning number for one test and puts the old value back
// when it goes out of scope.
class eTuningOverride {
public:
    eTuningOverride(int& value, int v) : mValue(value), mSaved(value) { mValue = v; }
    ~eTuningOverride() { mValue = mSaved; }
    eTuningOverride(const eTuningOverride&) = delete;
    eTuningOverride& operator=(const eTuningOverride&) = delete;

private:
    int& mValue;
    const int mSaved;
};
