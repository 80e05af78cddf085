#pragma once

#include "depends/component/runtimetool/tool_core/RuntimeFactory.h"

class Tool;

/// Animates a tool through one phase of its use: rest, pick-up, using, put-back or click. A new one is made
/// for every run, so an effect has no state, and what it leaves in an action must not point back at it.
class Effect : public PlugIn<Effect, engine::Object> {
public:
    virtual bool init() { return true; }

    /// `touchContinuesActiveTool` is set when the touch hit no tool and drives the manager's active tool.
    virtual void execute(Tool* tool, bool touchContinuesActiveTool);

private:
    static const ClassBootLoader<Effect> Effectgd;
};
