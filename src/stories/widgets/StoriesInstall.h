#pragma once

struct WindowContext;

// Connects the Stories menu: AA_Story_Add (the Add Story dialog and the story skeleton) and the
// template node commands AddScene, AddPlotline, AddCharacterSketch, AddCharacterBiography,
// AddWorldFantasy, AddWorldSciFi and AddReview, whose pages start from the templates folder.
void installStories(WindowContext& context);
