"""One module or package for each family of pictures; each has `pictures()`."""
