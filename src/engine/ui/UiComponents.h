#pragma once
// Makes the widget components known to scenes and prefabs (JSON), with their fields by name:
// RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask2D, Image, RawImage, Text, Button,
// Toggle, Slider, ScrollRect, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup,
// LayoutElement, ContentSizeFitter. Enumerations are written as their numbers. Call once at
// start-up, before loading a scene; calling again changes nothing.

namespace engine {

void RegisterUiComponents();

}  // namespace engine
