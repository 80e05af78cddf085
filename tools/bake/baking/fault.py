"""What the bake reports when a source is wrong."""

# What Python raises when a manifest gives text where a number belongs, a number where a table belongs, and so on.
WRONG_FORM = (TypeError, ValueError, AttributeError)


class Fault(Exception):
    """A mistake in a source. Whoever catches it adds the name of the file and the entry."""


def wrong_form(error):
    return Fault(f"a value has the wrong form ({error})")
