"""Recipes for every sound of the game. See docs/sound.md."""
