"""Names that stand for several files, such as "btn_{state=on,off}.png" and "card/{n=1..12}.png"."""

import itertools
import re

from .fault import Fault

_CHOICE = re.compile(r"\{(\w+)=([^{}]*)\}")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")


def members(name):
    """Returns the name with plain {variables}, and the variables' values for each member of the family."""
    choices = {variable: _values(text) for variable, text in _CHOICE.findall(name)}
    combinations = itertools.product(*choices.values())
    return _CHOICE.sub(r"{\1}", name), [dict(zip(choices, values)) for values in combinations]


def filled(value, variables):
    """Fills in the {variables} of every text in a manifest's value."""
    if isinstance(value, dict):
        return {key: filled(item, variables) for key, item in value.items()}
    if isinstance(value, list):
        return [filled(item, variables) for item in value]
    try:
        return value.format(**variables) if isinstance(value, str) else value
    except (KeyError, IndexError, ValueError):
        raise Fault(f'"{value}" may use only these variables: {", ".join(variables) or "none"}') from None


def listed(value):
    """A text that holds choices becomes the list of its members; a list is flattened likewise."""
    texts = value if isinstance(value, list) else [value]
    return [member for text in texts for member in _spelled_out(text)]


def matches(name, target, candidates):
    """Pairs each name of a family with its target. A "*" stands for the same text in both."""
    template, choices = members(name)
    for choice in choices:
        member, wanted = filled([template, target], choice)
        if "*" not in wanted:
            found = [(member, wanted)] if wanted in candidates else []
        else:
            pattern = re.compile(re.escape(wanted).replace(r"\*", "(.*)"))
            found = [(member.replace("*", hit[1]), hit[0]) for hit in map(pattern.fullmatch, candidates) if hit]
        if not found:
            raise Fault(f'there is no "{wanted}"')
        yield from found


def _spelled_out(text):
    choice = _CHOICE.search(text)
    if not choice:
        return [text]
    open_text = text.replace(choice[0], f"{{{choice[1]}}}")
    return listed([open_text.replace(f"{{{choice[1]}}}", str(value)) for value in _values(choice[2])])


def _values(text):
    values = []
    for word in map(str.strip, text.split(",")):
        span = _RANGE.fullmatch(word)
        values += range(int(span[1]), int(span[2]) + 1) if span else [word]
    return values
