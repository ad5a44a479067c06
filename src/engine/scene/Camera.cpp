/*
 * Maps world to screen through the camera created last, or through a default view at the origin
 * when there is none.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Scene.h"

namespace ostrel {

OSTREL_COMPONENT(Camera);

namespace {
struct MainCamera : Singleton<MainCamera> {
    Handle<Camera> camera;
};
}  // namespace

void Camera::OnCreate() { MainCamera::instance().camera = this; }

Camera& Camera::Main() { return Scene::Get<Camera>(); }

Matrix Camera::WorldToScreenMatrix() {
    const Camera* camera = MainCamera::instance().camera.Get();
    // Pixels per world unit: a half height of 9.6 gives 960 / 9.6 = 100, and 4.8 gives 200.
    const float zoom = SCREEN_SIZE.y / 2 / (camera ? camera->OrthographicSize : DEFAULT_SIZE);
    return Matrix::Of(camera ? camera->GetNode().WorldPosition() * -zoom : Vec2{}, 0, {zoom, zoom});
}

}  // namespace ostrel
