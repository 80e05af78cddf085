#pragma once

#include "depends/component/runtimetool/tool_core/OperateLogic.h"

/// The logic of a tool whose stroke depends on the item chosen in the grid.
class Logic_MakeUp : public PlugIn<Logic_MakeUp, OperateLogic> {
public:
    /// Items count from 1.
    virtual void updateIndex(long index) { _index = index; }
    long getIndex() const { return _index; }

private:
    static const ClassBootLoader<Logic_MakeUp> Logic_MakeUpgd;

    long _index = 1;
};
