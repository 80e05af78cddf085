"""The asset bake: manifests are planned into jobs (kinds/), and the oven runs those that changed."""
