#pragma once

#include "game/Prelude.h"

namespace game {

class CustomerController;

/// The stock of ice cream. It has no button: one goes by itself to a customer whose patience falls below half.
class IceCreamItem : public Component {
public:
    /// Sends one to the customer, if there is one to send.
    bool CanUseIceCreamToCustomer(CustomerController& customer);

protected:
    void OnCreated() override;

private:
    Routine Deliver(Ref<CustomerController> customer);

    Ref<Node> stock;
};

}  // namespace game
