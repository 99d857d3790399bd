/*
 * Registers the review dialog, whose behaviour lives in its header, as a component.
 */
#include "services/MainReviewDialog.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(MainReviewDialog);

}  // namespace kvl
