"""[aliases]: further names for baked files."""

from .. import family
from ..plan import each_entry


@each_entry
def plan_aliases(plan, _manifest, name, target):
    for alias, original in list(family.matches(name, target, plan.outputs)):
        plan.add_output(alias, plan.outputs[original].job, plan.outputs[original].index)
