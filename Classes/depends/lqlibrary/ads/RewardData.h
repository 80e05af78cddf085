/*
 * Keeps the name, index, skip flag and result of a video request as plain values, with no checks
 * on what is set.
 */
#pragma once

#include "depends/lqlibrary/ads/RewardCode.h"
#include "engine/core/Object.h"

#include <string>

/// The record of one request for a rewarded video.
class RewardData : public engine::Object {
public:
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    long getIndex() const { return _index; }
    void setIndex(long index) { _index = index; }
    bool getSkip() const { return _skip; }
    void setSkip(bool skip) { _skip = skip; }
    RewardCode getResultCode() const { return _resultCode; }
    void setResultCode(RewardCode code) { _resultCode = code; }

private:
    std::string _name;
    long _index = 0;
    bool _skip = false;
    // A record with no result set must not earn anything: `isRewardDue` accepts 1 and 5, and
    // `Failed` is 2.
    RewardCode _resultCode = RewardCode::Failed;
};
