#pragma once
// Makes the widget components known to scenes and prefabs (JSON), with their fields by name:
// RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask2D, Image, RawImage, Text, Button,
// Toggle, Slider, ScrollRect, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
// LayoutElement, ContentSizeFitter, TabGroup. Enumerations are written as their numbers;
// an image's `type` is written "imageType", since "type" names the component. Call once at
// start-up, before loading a scene; calling again changes nothing.
// Internal to the engine: only src/engine includes it (tests may).

namespace engine {

void RegisterUiComponents();

}  // namespace engine
