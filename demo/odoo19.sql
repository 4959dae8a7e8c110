-- Turns a database made by erp_schema.sql (Odoo 17's shape), empty or filled,
-- into Odoo 19's shape, keeping what every row means. Run it after
-- erp_schema.sql and any rows (not after odoo18.sql: it makes 18's changes
-- itself):
--
--     psql -v ON_ERROR_STOP=1 -f demo/odoo19.sql
--
-- For whoever writes rows into the result:
-- * sale and purchase lines name their unit in product_uom_id;
-- * purchase_order_line has no state; a purchase order is never 'done': a
--   finished one is 'purchase' with locked true;
-- * product_template has neither detailed_type (as in 18) nor uom_po_id;
-- * units have no categories: a family is a root unit (relative_uom_id NULL,
--   factor 1, parent_path '<id>/') and the units under it (relative_uom_id
--   the root, parent_path '<root id>/<id>/'); factor is the unit's size in
--   its root unit (Dozens 12 against Units, g 1 against kg 1000 when g is the
--   root), relative_factor its size in its relative_uom_id (NOT NULL);
--   uom_uom has no rounding.

BEGIN;

-- As in 18: a stockable product is type 'consu' with is_storable set, and
-- lines of combo items point at their item.
ALTER TABLE product_template ADD COLUMN is_storable boolean;

UPDATE product_template
SET is_storable = (type = 'product'),
    type = CASE type WHEN 'product' THEN 'consu' ELSE type END;

ALTER TABLE product_template DROP COLUMN detailed_type;

ALTER TABLE sale_order_line ADD COLUMN combo_item_id integer;

-- 19 has one unit per product: the purchase unit is gone from the template.
ALTER TABLE product_template DROP COLUMN uom_po_id;

-- 19 names the line unit product_uom_id on sale and purchase lines; the CHECK
-- constraints that name it follow the column.
ALTER TABLE sale_order_line RENAME COLUMN product_uom TO product_uom_id;
ALTER TABLE sale_order_line
    RENAME CONSTRAINT sale_order_line_product_uom_fkey TO sale_order_line_product_uom_id_fkey;
ALTER TABLE purchase_order_line RENAME COLUMN product_uom TO product_uom_id;
ALTER TABLE purchase_order_line
    RENAME CONSTRAINT purchase_order_line_product_uom_fkey TO purchase_order_line_product_uom_id_fkey;

-- 19 stores no state on purchase lines, and an order is no longer 'done': a
-- finished order stays 'purchase' and is locked.
ALTER TABLE purchase_order ADD COLUMN locked boolean;

UPDATE purchase_order
SET locked = (state = 'done'),
    state = CASE state WHEN 'done' THEN 'purchase' ELSE state END;

ALTER TABLE purchase_order_line DROP COLUMN state;

-- 19 has no unit categories. Each category's reference unit becomes the root
-- of its family and every other unit of the category hangs directly under it.
-- 17's factor says how many of a unit make one reference unit; 19's says how
-- big the unit is in its root, so it is the inverse, kept to 15 significant
-- digits so that 1/12 stored as 0.08333333333333333 comes back as exactly 12.
DO $$
BEGIN
    IF EXISTS (SELECT 1
               FROM uom_uom AS u
               WHERE (SELECT count(*) FROM uom_uom AS r
                      WHERE r.category_id = u.category_id AND r.uom_type = 'reference') <> 1) THEN
        RAISE EXCEPTION 'every unit category needs exactly one reference unit to become its root';
    END IF;
END
$$;

ALTER TABLE uom_uom
    ADD COLUMN relative_factor numeric,
    ADD COLUMN relative_uom_id integer REFERENCES uom_uom (id) ON DELETE CASCADE,
    ADD COLUMN parent_path character varying;

WITH family AS (
    SELECT u.id, r.id AS root_id, 1 / u.factor AS size
    FROM uom_uom AS u
    JOIN uom_uom AS r ON r.category_id = u.category_id AND r.uom_type = 'reference'
), sized AS (
    SELECT id, root_id, trim_scale(round(size, 14 - floor(log(abs(size)))::integer)) AS size
    FROM family
)
UPDATE uom_uom AS u
SET factor = s.size,
    relative_factor = s.size,
    relative_uom_id = NULLIF(s.root_id, u.id),
    parent_path = CASE WHEN s.root_id = u.id THEN u.id || '/' ELSE s.root_id || '/' || u.id || '/' END
FROM sized AS s
WHERE s.id = u.id;

ALTER TABLE uom_uom
    DROP CONSTRAINT uom_uom_factor_reference_is_one,
    DROP CONSTRAINT uom_uom_factor_gt_zero,
    DROP CONSTRAINT uom_uom_rounding_gt_zero,
    DROP COLUMN uom_type,
    DROP COLUMN category_id,
    DROP COLUMN rounding,
    ALTER COLUMN relative_factor SET NOT NULL,
    ALTER COLUMN factor DROP NOT NULL,   -- computed from the chain of relative factors
    ADD CONSTRAINT uom_uom_factor_gt_zero CHECK (relative_factor != 0);
CREATE INDEX uom_uom__parent_path_index ON uom_uom (parent_path);
CREATE INDEX uom_uom__relative_uom_id_index ON uom_uom (relative_uom_id)
    WHERE relative_uom_id IS NOT NULL;

DROP TABLE uom_category;

COMMIT;
