#pragma once

namespace engine {

class ContactShape;

// Contact hooks of a component, called by the contact pass for the shapes of the component's own
// object. The 3D forms serve pairs of two capsules, the 2D forms every other pair. `other` is the
// other object's shape, valid during the call.
class IContactHandler {
  public:
    virtual ~IContactHandler() = default;
    virtual void OnTriggerEnter(ContactShape& /*other*/) {}
    virtual void OnTriggerExit(ContactShape& /*other*/) {}
    virtual void OnCollisionEnter(ContactShape& /*other*/) {}
    virtual void OnTriggerEnter2D(ContactShape& /*other*/) {}
    virtual void OnTriggerExit2D(ContactShape& /*other*/) {}
    virtual void OnCollisionEnter2D(ContactShape& /*other*/) {}
};

}  // namespace engine
