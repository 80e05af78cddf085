/*
 * Registers this logic, so that it can be made by name.
 */
#include "depends/component/runtimetool/tool_core/Logic_MakeUp.h"

const ClassBootLoader<Logic_MakeUp> Logic_MakeUp::Logic_MakeUpgd{"Logic_MakeUp"};
