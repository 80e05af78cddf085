"""What the bake reports when a source is wrong."""


class Fault(Exception):
    """A mistake in a source. Whoever catches it adds the name of the file and the entry."""
